"""placeholder"""
PICTURES = []
